import java.io.StringReader;
import java.io.StringWriter;
import java.util.ArrayList;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;
import javax.xml.bind.JAXBContext;
import javax.xml.bind.Marshaller;
import javax.xml.bind.Unmarshaller;
import javax.xml.bind.ValidationEvent;
import javax.xml.bind.annotation.XmlAccessOrder;
import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorOrder;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlRootElement;
import javax.xml.bind.helpers.ValidationEventImpl;
import javax.xml.bind.helpers.ValidationEventLocatorImpl;
import javax.xml.bind.util.ValidationEventCollector;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.transform.dom.DOMResult;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.Node;
import org.xml.sax.Attributes;
import org.xml.sax.helpers.DefaultHandler;

/** Marshalling to DOM and SAX targets, listeners, alphabetical order, sets and the event helpers. */
public class Main {
    @XmlRootElement(name = "box")
    @XmlAccessorType(XmlAccessType.FIELD)
    @XmlAccessorOrder(XmlAccessOrder.ALPHABETICAL)
    public static class Box {
        @XmlAttribute String id;
        String zeta;
        String alpha;
        Inner middle;
        Set<String> labels;
        List<Inner> inners;
    }

    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Inner {
        @XmlAttribute int n;

        Inner() {
        }

        Inner(int n) {
            this.n = n;
        }

        @Override
        public String toString() {
            return "Inner" + n;
        }
    }

    static void walk(Node n, StringBuilder sb) {
        for (Node c = n.getFirstChild(); c != null; c = c.getNextSibling()) {
            if (c instanceof Element) {
                sb.append('<').append(c.getNodeName());
                if (((Element) c).hasAttribute("n")) sb.append(" n=").append(((Element) c).getAttribute("n"));
                sb.append('>');
                walk(c, sb);
                sb.append("</>");
            } else {
                sb.append(c.getNodeValue());
            }
        }
    }

    public static void main(String[] args) throws Exception {
        Box b = new Box();
        b.id = "b1";
        b.zeta = "z";
        b.alpha = "a";
        b.middle = new Inner(1);
        b.labels = new TreeSet<>();
        b.labels.add("y");
        b.labels.add("x");
        b.inners = new ArrayList<>();
        b.inners.add(new Inner(2));
        b.inners.add(new Inner(3));

        JAXBContext ctx = JAXBContext.newInstance(Box.class);
        Marshaller m = ctx.createMarshaller();
        m.setProperty(Marshaller.JAXB_FORMATTED_OUTPUT, true);
        final List<String> seen = new ArrayList<>();
        m.setListener(new Marshaller.Listener() {
            @Override
            public void beforeMarshal(Object source) {
                seen.add("before " + source.getClass().getSimpleName());
            }

            @Override
            public void afterMarshal(Object source) {
                seen.add("after " + source.getClass().getSimpleName());
            }
        });
        StringWriter w = new StringWriter();
        m.marshal(b, w);
        System.out.print(w);
        System.out.println(seen);
        m.setListener(null);

        DOMResult dom = new DOMResult();
        m.marshal(b, dom);
        Document doc = (Document) dom.getNode();
        StringBuilder sb = new StringBuilder();
        walk(doc, sb);
        System.out.println("DOM: " + sb);

        Document into = DocumentBuilderFactory.newInstance().newDocumentBuilder().newDocument();
        Element holder = into.createElement("holder");
        into.appendChild(holder);
        m.marshal(b, holder);
        System.out.println("under holder: " + holder.getFirstChild().getNodeName() + " id=" + ((Element) holder.getFirstChild()).getAttribute("id"));

        final StringBuilder events = new StringBuilder();
        m.marshal(b, new DefaultHandler() {
            @Override
            public void startElement(String uri, String local, String qName, Attributes atts) {
                events.append(local).append(atts.getLength()).append(' ');
            }
        });
        System.out.println("SAX: " + events.toString().trim());

        Unmarshaller u = ctx.createUnmarshaller();
        final List<String> read = new ArrayList<>();
        u.setListener(new Unmarshaller.Listener() {
            @Override
            public void afterUnmarshal(Object target, Object parent) {
                read.add(target + " in " + (parent == null ? null : parent.getClass().getSimpleName()));
            }
        });
        Box back = (Box) u.unmarshal(doc);
        System.out.println("from DOM: id=" + back.id + " alpha=" + back.alpha + " zeta=" + back.zeta + " middle=" + back.middle
            + " labels=" + new TreeSet<>(back.labels) + " inners=" + back.inners);
        System.out.println(read.subList(0, 3));
        Box fromText = (Box) u.unmarshal(new StringReader("<box><labels> spaced </labels><inners n=\"8\"/></box>"));
        System.out.println("from text: labels=" + fromText.labels + " inners=" + fromText.inners + " alpha=" + fromText.alpha);

        ValidationEventLocatorImpl loc = new ValidationEventLocatorImpl();
        loc.setLineNumber(3);
        loc.setColumnNumber(4);
        ValidationEventImpl ev = new ValidationEventImpl(ValidationEvent.ERROR, "bad", loc);
        System.out.println(ev);
        try {
            ev.setSeverity(5);
        } catch (IllegalArgumentException e) {
            System.out.println("setSeverity(5): " + e.getMessage());
        }
        ValidationEventCollector collector = new ValidationEventCollector();
        System.out.println("collector: " + collector.hasEvents() + " "
            + collector.handleEvent(new ValidationEventImpl(ValidationEvent.WARNING, "w", null)) + " "
            + collector.handleEvent(ev) + " "
            + collector.handleEvent(new ValidationEventImpl(ValidationEvent.FATAL_ERROR, "f", null)) + " "
            + collector.getEvents().length + " " + collector.getEvents()[2].getMessage());
        collector.reset();
        System.out.println("after reset: " + collector.hasEvents());

        java.io.File file = java.io.File.createTempFile("jaxb18", ".xml");
        try {
            m.marshal(b, file);
            Box fromFile = (Box) u.unmarshal(file);
            Box fromUrl = (Box) u.unmarshal(file.toURI().toURL());
            System.out.println("file: " + file.length() + " bytes, " + fromFile.inners + " " + fromUrl.middle + " "
                + javax.xml.bind.JAXB.unmarshal(file, Box.class).zeta);
        } finally {
            file.delete();
        }
        try {
            m.setProperty(Marshaller.JAXB_FORMATTED_OUTPUT, "yes");
        } catch (javax.xml.bind.PropertyException e) {
            System.out.println("string for a flag: PropertyException");
        }
        try {
            m.setProperty(null, "x");
        } catch (IllegalArgumentException e) {
            System.out.println("null name: IllegalArgumentException");
        }
        try {
            JAXBContext.newInstance(Box.class, null);
        } catch (IllegalArgumentException e) {
            System.out.println("null class: IllegalArgumentException");
        }
    }
}
