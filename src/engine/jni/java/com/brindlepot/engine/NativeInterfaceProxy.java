package com.brindlepot.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

// A Java interface implemented by the game: every call goes to the native bridge, on the thread
// that made it. The Object methods are answered here, so a proxy can sit in Java collections.
public final class NativeInterfaceProxy implements InvocationHandler {
    private final long handle;

    private NativeInterfaceProxy(long handle) {
        this.handle = handle;
    }

    public static Object create(String interfaceName, long handle) throws ClassNotFoundException {
        ClassLoader loader = NativeInterfaceProxy.class.getClassLoader();
        Class<?> type = Class.forName(interfaceName, true, loader);
        return Proxy.newProxyInstance(loader, new Class<?>[] {type}, new NativeInterfaceProxy(handle));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        switch (method.getName()) {
            case "equals": return proxy == args[0];
            case "hashCode": return System.identityHashCode(proxy);
            case "toString": return "NativeInterfaceProxy#" + handle;
            default: return invokeNative(handle, method.getName(), args);
        }
    }

    private static native Object invokeNative(long handle, String method, Object[] args);
}
