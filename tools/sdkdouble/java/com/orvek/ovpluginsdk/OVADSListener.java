package com.orvek.ovpluginsdk;

// What the SDK reports about ad units; the game implements it.
public interface OVADSListener {
    void onAdLoaded(String id);
    void onAdFailedToLoad(String id, String errorReason);
    void onAdStarted(String id);
    void onAdOpened(String id);
    void onAdClosed(String id);
    void onAdLeftApplication(String id);
    void onAdRewarded(String id, String type, float amount);
    void onAdCompleted(String id);
}
