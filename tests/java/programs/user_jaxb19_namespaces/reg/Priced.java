package reg;

import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlRootElement;
import javax.xml.bind.annotation.XmlType;

/** A root whose child's class has a namespace of its own: the child's elements take that one. */
@XmlRootElement
@XmlAccessorType(XmlAccessType.FIELD)
public class Priced {
    public String label;
    public Price price;

    @XmlType(namespace = "urn:price")
    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Price {
        public String currency;
        public int cents;
    }
}
