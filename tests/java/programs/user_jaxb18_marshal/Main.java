import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.StringReader;
import java.io.StringWriter;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import javax.xml.bind.JAXB;
import javax.xml.bind.JAXBContext;
import javax.xml.bind.JAXBElement;
import javax.xml.bind.JAXBException;
import javax.xml.bind.Marshaller;
import javax.xml.bind.Unmarshaller;
import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlElement;
import javax.xml.bind.annotation.XmlElementWrapper;
import javax.xml.bind.annotation.XmlEnumValue;
import javax.xml.bind.annotation.XmlRootElement;
import javax.xml.bind.annotation.XmlTransient;
import javax.xml.bind.annotation.XmlType;
import javax.xml.bind.annotation.XmlValue;
import javax.xml.bind.annotation.adapters.XmlAdapter;
import javax.xml.bind.annotation.adapters.XmlJavaTypeAdapter;
import javax.xml.datatype.DatatypeFactory;
import javax.xml.datatype.XMLGregorianCalendar;
import javax.xml.namespace.QName;

/** JAXBContext: marshalling annotated classes (formatted, plain, fragment) and reading the text back. */
public class Main {
    public enum Status {
        @XmlEnumValue("active-now") ACTIVE,
        RETIRED
    }

    public static class Point {
        final int x;
        final int y;

        Point(int x, int y) {
            this.x = x;
            this.y = y;
        }
    }

    public static class PointAdapter extends XmlAdapter<String, Point> {
        @Override
        public Point unmarshal(String s) {
            String[] parts = s.split(",");
            return new Point(Integer.parseInt(parts[0]), Integer.parseInt(parts[1]));
        }

        @Override
        public String marshal(Point p) {
            return p.x + "," + p.y;
        }
    }

    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Address {
        String street;
        String city;
    }

    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Amount {
        @XmlAttribute String currency;
        @XmlValue BigDecimal value;
    }

    @XmlRootElement
    @XmlAccessorType(XmlAccessType.FIELD)
    @XmlType(propOrder = {"name", "age", "tags", "address", "balance", "status", "birthday", "big", "spot", "scores", "nickname", "flag"})
    public static class Person {
        @XmlAttribute int id;
        @XmlAttribute(name = "kind") String type;
        String name;
        int age;
        @XmlElementWrapper(name = "tags") @XmlElement(name = "tag") List<String> tags;
        Address address;
        Amount balance;
        Status status;
        XMLGregorianCalendar birthday;
        BigInteger big;
        @XmlJavaTypeAdapter(PointAdapter.class) Point spot;
        int[] scores;
        String nickname;
        Boolean flag;
        @XmlTransient String secret = "hidden";
        transient String cache = "not bound";
    }

    /** Property access by getters and setters; the field is not bound. */
    @XmlRootElement(name = "item")
    @XmlType(propOrder = {"label", "count"})
    public static class Item {
        private String label;
        private int count;
        private String note;

        public String getLabel() { return label; }
        public void setLabel(String label) { this.label = label; }
        public int getCount() { return count; }
        public void setCount(int count) { this.count = count; }
        @XmlAttribute public String getNote() { return note; }
        public void setNote(String note) { this.note = note; }
    }

    @XmlAccessorType(XmlAccessType.FIELD)
    public static class NoRoot {
        String value = "v";
    }

    static String marshal(Marshaller m, Object o) throws JAXBException {
        StringWriter w = new StringWriter();
        m.marshal(o, w);
        return w.toString();
    }

    static String describe(Person p) {
        return "id=" + p.id + " kind=" + p.type + " name=" + p.name + " age=" + p.age + " tags=" + p.tags
            + " address=" + (p.address == null ? null : p.address.street + "/" + p.address.city)
            + " balance=" + (p.balance == null ? null : p.balance.value + " " + p.balance.currency)
            + " status=" + p.status + " birthday=" + p.birthday + " big=" + p.big
            + " spot=" + (p.spot == null ? null : p.spot.x + ";" + p.spot.y) + " scores=" + Arrays.toString(p.scores)
            + " nickname=[" + p.nickname + "] flag=" + p.flag + " secret=" + p.secret;
    }

    public static void main(String[] args) throws Exception {
        Person p = new Person();
        p.id = 7;
        p.type = "a\"b";
        p.name = "Ann & Bob <x>";
        p.age = 42;
        p.tags = new ArrayList<>(Arrays.asList("a", "b"));
        p.address = new Address();
        p.address.street = "Main";
        p.address.city = "Springfield";
        p.balance = new Amount();
        p.balance.currency = "EUR";
        p.balance.value = new BigDecimal("1234.50");
        p.status = Status.ACTIVE;
        p.birthday = DatatypeFactory.newInstance().newXMLGregorianCalendar("1980-02-03");
        p.big = new BigInteger("123456789012345678901234567890");
        p.spot = new Point(3, -4);
        p.scores = new int[] {10, 20};
        p.nickname = "";
        p.secret = "changed";

        JAXBContext context = JAXBContext.newInstance(Person.class, Item.class);
        Marshaller m = context.createMarshaller();
        System.out.println("formatted output default: " + m.getProperty(Marshaller.JAXB_FORMATTED_OUTPUT)
            + ", encoding: " + m.getProperty(Marshaller.JAXB_ENCODING));
        m.setProperty(Marshaller.JAXB_FORMATTED_OUTPUT, Boolean.TRUE);
        String formatted = marshal(m, p);
        System.out.print(formatted);
        System.out.println("--");

        Unmarshaller u = context.createUnmarshaller();
        Person back = (Person) u.unmarshal(new StringReader(formatted));
        System.out.println(describe(back));

        m.setProperty(Marshaller.JAXB_FORMATTED_OUTPUT, Boolean.FALSE);
        p.tags.clear();
        p.address = null;
        p.spot = null;
        p.scores = null;
        p.flag = Boolean.TRUE;
        System.out.println(marshal(m, p) + "|");

        m.setProperty(Marshaller.JAXB_FRAGMENT, Boolean.TRUE);
        Item item = new Item();
        item.setLabel("box");
        item.setCount(3);
        item.setNote("n1");
        System.out.println(marshal(m, item) + "|");
        m.setProperty(Marshaller.JAXB_FRAGMENT, Boolean.FALSE);

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        m.setProperty(Marshaller.JAXB_ENCODING, "ISO-8859-1");
        item.setLabel("caf\u00e9");
        m.marshal(item, bytes);
        byte[] raw = bytes.toByteArray();
        System.out.println(new String(raw, "ISO-8859-1").replace('\u00e9', '#') + " (" + raw.length + " bytes)");
        Item itemBack = (Item) u.unmarshal(new ByteArrayInputStream(raw));
        System.out.println("item back: " + itemBack.getLabel().equals("caf\u00e9") + " " + itemBack.getCount() + " " + itemBack.getNote());

        item.setLabel("box");
        JAXBElement<Item> wrapped = new JAXBElement<>(new QName("thing"), Item.class, item);
        m.setProperty(Marshaller.JAXB_ENCODING, "UTF-8");
        System.out.println(marshal(m, wrapped));
        JAXBElement<Item> declared = u.unmarshal(new javax.xml.transform.stream.StreamSource(
            new StringReader("<other note=\"q\"><count>9</count><unknown>x</unknown></other>")), Item.class);
        System.out.println("declared: " + declared.getName() + " " + declared.getValue().getCount() + " "
            + declared.getValue().getNote() + " " + declared.getValue().getLabel() + " nil=" + declared.isNil());

        try {
            JAXBContext.newInstance(Person.class).createUnmarshaller().unmarshal(new StringReader("<stranger/>"));
        } catch (JAXBException e) {
            System.out.println(e.getClass().getName() + ": " + e.getMessage());
        }
        try {
            m.marshal(new NoRoot(), new StringWriter());
        } catch (JAXBException e) {
            System.out.println("no root: " + e.getClass().getName());
        }
        try {
            m.setProperty("jaxb.unknown", "x");
        } catch (JAXBException e) {
            System.out.println(e.getClass().getName() + ": " + e.getMessage());
        }

        StringWriter viaJaxb = new StringWriter();
        JAXB.marshal(new NoRoot(), viaJaxb);
        System.out.print(viaJaxb);
        NoRoot nr = JAXB.unmarshal(new StringReader(viaJaxb.toString().replace(">v<", ">w<")), NoRoot.class);
        System.out.println("JAXB.unmarshal: " + nr.value);
    }
}
