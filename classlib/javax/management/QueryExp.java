package javax.management;

/** A condition on beans that queryNames and queryMBeans select by. */
public interface QueryExp extends java.io.Serializable {
    boolean apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
        BadAttributeValueExpException, InvalidApplicationException;

    void setMBeanServer(MBeanServer s);
}
