import java.lang.reflect.Method;
import java.util.Arrays;
import javax.xml.bind.JAXBException;
import javax.xml.bind.MarshalException;
import javax.xml.bind.PropertyException;
import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlElement;
import javax.xml.bind.annotation.XmlRootElement;
import javax.xml.bind.annotation.XmlType;
import javax.xml.bind.annotation.adapters.CollapsedStringAdapter;
import javax.xml.bind.annotation.adapters.HexBinaryAdapter;
import javax.xml.bind.annotation.adapters.NormalizedStringAdapter;

/** The binding annotations' defaults and inheritance, the string and hexBinary adapters, the exceptions' texts. */
public class Main {
    @XmlRootElement
    @XmlType(propOrder = {"b", "a"})
    @XmlAccessorType(XmlAccessType.FIELD)
    static class Base {
        @XmlElement String a;
        @XmlElement(name = "bee", required = true, nillable = true, namespace = "urn:x") String b;
        @XmlAttribute int c;
    }

    static class Derived extends Base {
    }

    static String show(String s) {
        return s == null ? "null" : "[" + s + "]";
    }

    public static void main(String[] args) throws Exception {
        XmlElement a = Base.class.getDeclaredField("a").getAnnotation(XmlElement.class);
        System.out.println("XmlElement defaults: name=" + a.name() + " namespace=" + a.namespace() + " required=" + a.required()
            + " nillable=" + a.nillable() + " defaultValue=" + (int) a.defaultValue().charAt(0) + "/" + a.defaultValue().length()
            + " type=" + a.type().getName());
        XmlElement b = Base.class.getDeclaredField("b").getAnnotation(XmlElement.class);
        System.out.println("XmlElement given: name=" + b.name() + " namespace=" + b.namespace() + " required=" + b.required() + " nillable=" + b.nillable());
        XmlAttribute c = Base.class.getDeclaredField("c").getAnnotation(XmlAttribute.class);
        System.out.println("XmlAttribute defaults: name=" + c.name() + " namespace=" + c.namespace() + " required=" + c.required());
        XmlRootElement r = Base.class.getAnnotation(XmlRootElement.class);
        System.out.println("XmlRootElement defaults: name=" + r.name() + " namespace=" + r.namespace());
        XmlType t = Base.class.getAnnotation(XmlType.class);
        System.out.println("XmlType: propOrder=" + Arrays.toString(t.propOrder()) + " name=" + t.name() + " namespace=" + t.namespace()
            + " factoryClass=" + t.factoryClass().getName() + " factoryMethod=[" + t.factoryMethod() + "]");
        System.out.println("XmlAccessorType inherited: " + Derived.class.getAnnotation(XmlAccessorType.class).value()
            + ", XmlRootElement inherited: " + (Derived.class.getAnnotation(XmlRootElement.class) != null));
        System.out.println("XmlAccessType values: " + Arrays.toString(XmlAccessType.values()));

        CollapsedStringAdapter collapsed = new CollapsedStringAdapter();
        NormalizedStringAdapter normalized = new NormalizedStringAdapter();
        String[] texts = {"  a \t b\n\nc  ", "plain", "", " ", "x\ty", null};
        for (String s : texts) {
            System.out.println("collapse " + show(s) + " -> " + show(collapsed.unmarshal(s))
                + ", normalize -> " + show(normalized.unmarshal(s)) + ", marshal -> " + show(collapsed.marshal(s)));
        }
        HexBinaryAdapter hex = new HexBinaryAdapter();
        System.out.println("hex marshal " + hex.marshal(new byte[] {1, -2, 127}) + " unmarshal " + Arrays.toString(hex.unmarshal("01fe7F"))
            + " nulls " + hex.marshal(null) + " " + hex.unmarshal(null));

        JAXBException plain = new JAXBException("plain");
        System.out.println(plain + " | code=" + plain.getErrorCode() + " cause=" + plain.getCause());
        JAXBException linked = new MarshalException("outer", "E1", new IllegalStateException("inner"));
        System.out.println(linked + " | code=" + linked.getErrorCode() + " cause=" + linked.getCause());
        JAXBException onlyCause = new JAXBException(new RuntimeException("why"));
        System.out.println(onlyCause.getMessage() + " | " + onlyCause);
        System.out.println(new PropertyException("jaxb.foo", Boolean.TRUE).getMessage());
    }
}
