package javax.realtime;

/** Memory whose objects live as long as the VM (slot 1, made by the VM). */
public final class ImmortalMemory extends MemoryArea {
    private static ImmortalMemory instance;

    private ImmortalMemory() {
    }

    public static synchronized ImmortalMemory instance() {
        if (instance == null) {
            ImmortalMemory area = (ImmortalMemory) getMemoryAreaFromIndex(IMMORTALMEMORY_INDEX, ImmortalMemory.class);
            // The VM gives immortal memory its backing blocks (none when none is configured).
            area.sizeInBytes = (long) (area.numBlocks > 0 ? area.numBlocks : 0) * blockSize();
            instance = area;
        }
        return instance;
    }
}
