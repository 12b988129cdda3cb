package javax.management;

/** An attribute of the bean a query is applied to, read through the query's server. */
public class AttributeValueExp implements ValueExp {
    private static final long serialVersionUID = -7768025046539163385L;

    private String attr;

    @Deprecated
    public AttributeValueExp() {
    }

    public AttributeValueExp(String attr) {
        this.attr = attr;
    }

    public String getAttributeName() {
        return attr;
    }

    /** The attribute's value as a query value: a number, string or boolean. */
    public ValueExp apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
            BadAttributeValueExpException, InvalidApplicationException {
        Object value = getAttribute(name);
        ValueExp exp = QueryExpressions.valueOf(value);
        if (exp == null) {
            throw new BadAttributeValueExpException(value);
        }
        return exp;
    }

    public String toString() {
        return attr;
    }

    @Deprecated
    public void setMBeanServer(MBeanServer s) {
    }

    /** The attribute's value, or null when it cannot be read. */
    protected Object getAttribute(ObjectName name) {
        try {
            MBeanServer server = QueryEval.getMBeanServer();
            return server == null ? null : server.getAttribute(name, attr);
        } catch (Exception e) {
            return null;
        }
    }
}
