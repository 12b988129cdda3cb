import java.io.StringReader;
import java.io.StringWriter;
import java.util.ArrayList;
import java.util.List;
import javax.xml.bind.JAXBContext;
import javax.xml.bind.JAXBException;
import javax.xml.bind.Marshaller;
import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlElement;
import javax.xml.bind.annotation.XmlElements;
import javax.xml.bind.annotation.XmlRootElement;

/** @XmlElements: one property whose values take the element of their type, in namespaces too. */
public class Main {
    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Circle {
        @XmlAttribute int r;

        public String toString() {
            return "Circle(" + r + ")";
        }
    }

    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Square {
        @XmlAttribute int side;

        public String toString() {
            return "Square(" + side + ")";
        }
    }

    /** A square that is also shown as a square: the nearest choice a subclass falls under. */
    public static class Tile extends Square {
    }

    @XmlRootElement
    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Drawing {
        @XmlElements({
            @XmlElement(name = "circle", type = Circle.class),
            @XmlElement(name = "square", type = Square.class),
            @XmlElement(name = "label", type = String.class, namespace = "urn:text"),
            @XmlElement(name = "weight", type = Integer.class),
        })
        List<Object> shapes = new ArrayList<>();
        @XmlElements({
            @XmlElement(name = "byName", type = String.class),
            @XmlElement(name = "byNumber", type = Integer.class),
        })
        Object key;
    }

    static String text(JAXBContext ctx, Object o) throws JAXBException {
        Marshaller m = ctx.createMarshaller();
        m.setProperty(Marshaller.JAXB_FRAGMENT, true);
        StringWriter w = new StringWriter();
        m.marshal(o, w);
        return w.toString();
    }

    static Drawing read(JAXBContext ctx, String xml) throws JAXBException {
        return (Drawing) ctx.createUnmarshaller().unmarshal(new StringReader(xml));
    }

    static String show(Drawing d) {
        StringBuilder sb = new StringBuilder("shapes=");
        for (Object o : d.shapes) sb.append(o.getClass().getSimpleName()).append(':').append(o).append(' ');
        return sb.append("key=").append(d.key == null ? "null" : d.key.getClass().getSimpleName() + ":" + d.key).toString();
    }

    public static void main(String[] args) throws Exception {
        JAXBContext ctx = JAXBContext.newInstance(Drawing.class);
        Drawing d = new Drawing();
        Circle c = new Circle();
        c.r = 3;
        Square s = new Square();
        s.side = 4;
        d.shapes.add(c);
        d.shapes.add(s);
        d.shapes.add(5);
        d.shapes.add(c);
        d.key = 42;
        String xml = text(ctx, d);
        Drawing back = read(ctx, xml);
        System.out.println(show(back));

        // namespaces: the label's element is in its own namespace
        d.shapes.clear();
        d.shapes.add("hello");
        d.key = "k";
        back = read(ctx, text(ctx, d));
        System.out.println(show(back));
        System.out.println(show(read(ctx, "<drawing><circle r='1'/><weight>7</weight><square side='2'/><byNumber>8</byNumber></drawing>")));
        System.out.println(show(read(ctx, "<drawing><t:label xmlns:t='urn:text'>a</t:label><label>lost</label><byName>n</byName></drawing>")));

        // a subclass takes its superclass's element; a type no choice takes is refused
        d.shapes.clear();
        Tile t = new Tile();
        t.side = 9;
        d.shapes.add(t);
        d.key = null;
        System.out.println(show(read(ctx, text(ctx, d))));
        d.shapes.add(2.5);
        try {
            text(ctx, d);
            System.out.println("marshalled a Double");
        } catch (JAXBException e) {
            System.out.println("Double refused: " + (e instanceof javax.xml.bind.MarshalException));
        }
    }
}
