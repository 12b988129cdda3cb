package java.util.prefs;

/** Told of children added to and removed from the nodes it listens to. */
public interface NodeChangeListener extends java.util.EventListener {
    void childAdded(NodeChangeEvent evt);

    void childRemoved(NodeChangeEvent evt);
}
