package javax.management;

/** A value in a query: a constant, an attribute of the bean asked about, or a computation of them. */
public interface ValueExp extends java.io.Serializable {
    ValueExp apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
        BadAttributeValueExpException, InvalidApplicationException;

    @Deprecated
    void setMBeanServer(MBeanServer s);
}
