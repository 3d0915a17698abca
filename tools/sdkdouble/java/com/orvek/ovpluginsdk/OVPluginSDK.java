package com.orvek.ovpluginsdk;

import com.brindlepot.engine.Player;

// The desktop double of the plugin SDK's entry class. Properties: fk.ads (ok, nofill, noperm,
// off), fk.video (complete, skipped), fk.channel (what GetChannelName answers).
public final class OVPluginSDK {
    private OVPluginSDK() {}

    public static Object InitAds(String config, float scale, OVADSListener listener) {
        if ("off".equals(System.getProperty("fk.ads"))) return null;
        return new OVAds(config, listener);
    }

    public static Object InitAnalysis(String config) {
        return new OVAnalysis();
    }

    public static final class OVOtherSDK {
        public void CustomMethod(String sdk, String method) {
            System.out.println("sdk double: " + sdk + "." + method + "()");
        }
    }

    public static Object InitOtherSDK(String config) {
        return new OVOtherSDK();
    }

    public static String GetChannelName() {
        return System.getProperty("fk.channel", "");
    }

    public static void ExiteGame() {
        Player.RequestQuit();
    }
}
