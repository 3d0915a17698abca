package android.app;

// The desktop has no phone activity; this stands for the one the player class holds.
public class Activity {}
