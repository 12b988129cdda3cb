package javax.management.openmbean;

/** A Java class that gives its own composite data form when an MXBean returns it. */
public interface CompositeDataView {
    CompositeData toCompositeData(CompositeType ct);
}
