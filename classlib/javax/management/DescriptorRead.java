package javax.management;

/** Something that has a descriptor. */
public interface DescriptorRead {
    Descriptor getDescriptor();
}
