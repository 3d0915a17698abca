package com.orvek.ovpluginsdk;

import java.util.HashMap;
import java.util.TreeMap;

// The double's analytics object: keeps the last event as text, "id" or "id {key=value, ...}"
// with the keys in order and each value's Java class, for the game's tests to read back.
public final class OVAnalysis {
    public static volatile String lastEvent = "";

    public void CustomEvent(String eventId, HashMap<String, Object> parameters) {
        if (parameters == null) {
            lastEvent = eventId;
            return;
        }
        StringBuilder text = new StringBuilder(eventId).append(" {");
        String separator = "";
        for (java.util.Map.Entry<String, Object> e : new TreeMap<>(parameters).entrySet()) {
            Object v = e.getValue();
            text.append(separator).append(e.getKey()).append('=').append(v)
                .append(':').append(v == null ? "null" : v.getClass().getSimpleName());
            separator = ", ";
        }
        lastEvent = text.append('}').toString();
    }
}
