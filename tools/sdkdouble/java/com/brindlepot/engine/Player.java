package com.brindlepot.engine;

import android.app.Activity;

// The desktop's engine player class: the running activity, and the native ways back into the
// game that the bridge registers (a message to a named scene object, delivered on the main
// thread; asking the app to end).
public final class Player {
    public static Activity currentActivity = new Activity();

    private Player() {}

    public static native void SendMessage(String objectName, String method, String text);

    public static native void RequestQuit();
}
