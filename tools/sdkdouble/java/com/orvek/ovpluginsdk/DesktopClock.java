package com.orvek.ovpluginsdk;

import java.util.TreeMap;

// The double's worker thread, run on the game's clock instead of the wall clock: the game
// publishes its clock once a frame, and publish returns only once every job due by then has run
// on the worker. What the double reports therefore lands in the same frame on every run.
public final class DesktopClock {
    private static final Object lock = new Object();
    private static final TreeMap<Double, TreeMap<Long, Runnable>> jobs = new TreeMap<>();
    private static long sequence = 0;
    private static double now = 0;
    private static boolean running = false;
    private static Thread worker;

    private DesktopClock() {}

    // Runs `job` on the worker once the clock reaches now + delaySeconds.
    public static void post(double delaySeconds, Runnable job) {
        synchronized (lock) {
            ensureWorker();
            jobs.computeIfAbsent(now + Math.max(0, delaySeconds), k -> new TreeMap<>()).put(sequence++, job);
            lock.notifyAll();
        }
    }

    // A new game run: its clock starts again at 0 and what an earlier run left pending is dropped.
    public static void reset() {
        synchronized (lock) {
            jobs.clear();
            now = 0;
            lock.notifyAll();
        }
    }

    public static double now() {
        synchronized (lock) {
            return now;
        }
    }

    // The game's clock now reads `seconds`; waits for the jobs that became due.
    public static void publish(double seconds) throws InterruptedException {
        synchronized (lock) {
            ensureWorker();
            now = Math.max(now, seconds);
            lock.notifyAll();
            while (running || hasDueJob()) lock.wait();
        }
    }

    private static boolean hasDueJob() {
        return !jobs.isEmpty() && jobs.firstKey() <= now;
    }

    private static void ensureWorker() {
        if (worker != null) return;
        worker = new Thread(DesktopClock::loop, "ovsdk-worker");
        worker.setDaemon(true);
        worker.start();
    }

    private static void loop() {
        while (true) {
            Runnable job;
            synchronized (lock) {
                while (!hasDueJob()) {
                    try {
                        lock.wait();
                    } catch (InterruptedException e) {
                        return;
                    }
                }
                TreeMap<Long, Runnable> due = jobs.firstEntry().getValue();
                job = due.pollFirstEntry().getValue();
                if (due.isEmpty()) jobs.pollFirstEntry();
                running = true;
            }
            try {
                job.run();
            } catch (RuntimeException e) {
                e.printStackTrace();
            } finally {
                synchronized (lock) {
                    running = false;
                    lock.notifyAll();
                }
            }
        }
    }
}
