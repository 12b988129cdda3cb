package javax.management;

/** Something whose descriptor can be read and replaced. */
public interface DescriptorAccess extends DescriptorRead {
    void setDescriptor(Descriptor inDescriptor);
}
