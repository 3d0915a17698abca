package com.orvek.ovpluginsdk;

import java.util.HashMap;
import java.util.Map;

// The double's ads object: units load after loadSeconds and report from the worker thread; a
// rewarded video or interstitial must be loaded to show and is used up by showing. A video
// reports opened and started at once and, videoSeconds later, completed, rewarded ("complete",
// or "skipped" when the property fk.video is "skipped") and closed.
public final class OVAds {
    private static final class Unit {
        boolean loading, loaded;
    }

    private final OVADSListener listener;
    private final String mode;  // ok, nofill, noperm
    private final boolean skipVideos;
    private final double loadSeconds, videoSeconds;
    private final Map<String, Unit> units = new HashMap<>();

    OVAds(String config, OVADSListener listener) {
        this.listener = listener;
        this.mode = System.getProperty("fk.ads", "ok");
        this.skipVideos = "skipped".equals(System.getProperty("fk.video"));
        this.loadSeconds = number(config, "loadSeconds", 1);
        this.videoSeconds = number(config, "videoSeconds", 5);
    }

    // A top-level number of the config, read without a JSON library: "name": 1.5
    private static double number(String config, String name, double fallback) {
        java.util.regex.Matcher m =
            java.util.regex.Pattern.compile("\"" + name + "\"\\s*:\\s*([0-9.]+)").matcher(config == null ? "" : config);
        return m.find() ? Double.parseDouble(m.group(1)) : fallback;
    }

    private static boolean fullScreen(String id) {
        return id.startsWith("interstitial") || id.startsWith("rewardedvideo");
    }

    public synchronized void Create(String id) {
        units.putIfAbsent(id, new Unit());
    }

    public void CreateCustom(String id, int x, int y, int width, int height) {
        Create(id);
    }

    public synchronized void LoadAds(String id) {
        Unit unit = units.get(id);
        if (unit == null || "nofill".equals(mode)) {
            final String reason = unit == null ? "not created" : "no fill";
            DesktopClock.post(loadSeconds, () -> listener.onAdFailedToLoad(id, reason));
            return;
        }
        if (unit.loading) return;
        unit.loading = true;
        DesktopClock.post(loadSeconds, () -> {
            synchronized (this) {
                if (units.get(id) != unit || !unit.loading) return;
                unit.loading = false;
                unit.loaded = true;
            }
            listener.onAdLoaded(id);
        });
    }

    public synchronized void ShowAds(String id) {
        Unit unit = units.get(id);
        if (unit == null || !fullScreen(id) || !unit.loaded) return;
        unit.loaded = false;
        final boolean video = id.startsWith("rewardedvideo");
        DesktopClock.post(0, () -> {
            listener.onAdOpened(id);
            if (video) listener.onAdStarted(id);
        });
        DesktopClock.post(video ? videoSeconds : 3, () -> {
            if (video && !skipVideos) listener.onAdCompleted(id);
            if (video) listener.onAdRewarded(id, skipVideos ? "skipped" : "complete", skipVideos ? 0f : 1f);
            listener.onAdClosed(id);
        });
    }

    public void HideAds(String id) {}

    public synchronized void Destory(String id) {
        units.remove(id);
    }

    public void ForceUpdatePosition(String id, int x, int y) {}

    public synchronized boolean AdsIsReady(String id) {
        Unit unit = units.get(id);
        return unit != null && unit.loaded;
    }

    public boolean IsPermission(String id) {
        return !"noperm".equals(mode);
    }
}
