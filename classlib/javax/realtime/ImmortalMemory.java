package javax.realtime;

/** Memory whose objects live as long as the VM (slot 1, made by the VM). */
public final class ImmortalMemory extends MemoryArea {
    private static ImmortalMemory instance;

    private ImmortalMemory() {
    }

    public static synchronized ImmortalMemory instance() {
        if (instance == null) {
            instance = (ImmortalMemory) getMemoryAreaFromIndex(IMMORTALMEMORY_INDEX, ImmortalMemory.class);
        }
        return instance;
    }
}
