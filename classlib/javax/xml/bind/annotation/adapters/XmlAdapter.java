package javax.xml.bind.annotation.adapters;

/**
 * Converts a Java type the binding cannot map (BoundType) to and from one it can (ValueType).
 */
public abstract class XmlAdapter<ValueType, BoundType> {
    protected XmlAdapter() {
    }

    public abstract BoundType unmarshal(ValueType v) throws Exception;

    public abstract ValueType marshal(BoundType v) throws Exception;
}
