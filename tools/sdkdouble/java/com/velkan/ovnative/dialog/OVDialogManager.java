package com.velkan.ovnative.dialog;

import com.brindlepot.engine.Player;
import com.orvek.ovpluginsdk.DesktopClock;
import java.util.HashSet;
import java.util.Set;

// The double's native dialogs: each is answered by itself from the worker thread after
// answerSeconds, as a message to the scene object "OVDialogManager": "OnSubmit" for a dialog
// with an OK button, "OnCancel" for the others. A dismissed dialog sends nothing.
public final class OVDialogManager {
    private static final double answerSeconds = 0.5;
    private static final Set<Integer> open = new HashSet<>();
    private static int lastId = 0;

    private OVDialogManager() {}

    private static synchronized int show(final String answer) {
        final int id = ++lastId;
        open.add(id);
        DesktopClock.post(answerSeconds, () -> {
            synchronized (OVDialogManager.class) {
                if (!open.remove(id)) return;
            }
            Player.SendMessage("OVDialogManager", answer, Integer.toString(id));
        });
        return id;
    }

    public static int OVShowDialog(String title, String msg) {
        return show("OnCancel");
    }

    public static int OVShowDialogClose(String title, String msg, String close) {
        return show("OnCancel");
    }

    public static int OVShowDialogOK(String title, String msg, String ok, String close) {
        return show("OnSubmit");
    }

    public static synchronized void OVDissmissDialog(int id) {
        open.remove(id);
    }
}
