import java.io.StringReader;
import java.io.StringWriter;
import java.util.ArrayList;
import java.util.List;
import javax.xml.bind.JAXBContext;
import javax.xml.bind.JAXBElement;
import javax.xml.bind.JAXBException;
import javax.xml.bind.Marshaller;
import javax.xml.bind.Unmarshaller;
import javax.xml.bind.ValidationEvent;
import javax.xml.bind.ValidationEventHandler;
import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlElement;
import javax.xml.bind.annotation.XmlElementWrapper;
import javax.xml.bind.annotation.XmlRootElement;
import javax.xml.namespace.QName;
import javax.xml.transform.dom.DOMResult;
import org.w3c.dom.Attr;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;
import plain.Note;
import pref.Tag;
import reg.Priced;
import shop.Order;

/** Namespaced bindings: the names and prefixes marshalling writes, and unmarshalling by qualified names. */
public class Main {
    /** Namespaces given on the annotations themselves, in a class of the unnamed package. */
    @XmlRootElement(name = "env", namespace = "urn:a")
    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Env {
        @XmlAttribute(namespace = "urn:b") public String flag;
        @XmlAttribute public String id;
        @XmlElement(namespace = "urn:b") public String body;
        public String plain;
        @XmlElementWrapper(name = "list", namespace = "urn:a")
        @XmlElement(name = "entry", namespace = "urn:b")
        public List<String> entries = new ArrayList<>();
    }

    static String text(JAXBContext ctx, Object o) throws JAXBException {
        Marshaller m = ctx.createMarshaller();
        m.setProperty(Marshaller.JAXB_FRAGMENT, true);
        StringWriter w = new StringWriter();
        m.marshal(o, w);
        return w.toString();
    }

    /** The element tree with each name's namespace: what a reader of the document sees. */
    static String tree(JAXBContext ctx, Object o) throws JAXBException {
        DOMResult r = new DOMResult();
        ctx.createMarshaller().marshal(o, r);
        StringBuilder sb = new StringBuilder();
        dump(((Document) r.getNode()).getDocumentElement(), sb);
        return sb.toString();
    }

    static void dump(Element e, StringBuilder sb) {
        sb.append("{").append(e.getNamespaceURI() == null ? "" : e.getNamespaceURI()).append("}").append(e.getLocalName());
        NamedNodeMap attrs = e.getAttributes();
        List<String> shown = new ArrayList<>();
        for (int i = 0; i < attrs.getLength(); i++) {
            Attr a = (Attr) attrs.item(i);
            if ("http://www.w3.org/2000/xmlns/".equals(a.getNamespaceURI())) continue;
            shown.add("@{" + (a.getNamespaceURI() == null ? "" : a.getNamespaceURI()) + "}" + a.getLocalName() + "=" + a.getValue());
        }
        java.util.Collections.sort(shown);
        for (String s : shown) sb.append(' ').append(s);
        sb.append('(');
        boolean first = true;
        for (Node c = e.getFirstChild(); c != null; c = c.getNextSibling()) {
            if (!first) sb.append(' ');
            first = false;
            if (c instanceof Element) dump((Element) c, sb);
            else sb.append('"').append(c.getNodeValue()).append('"');
        }
        sb.append(')');
    }

    static Object read(JAXBContext ctx, String xml) throws JAXBException {
        return ctx.createUnmarshaller().unmarshal(new StringReader(xml));
    }

    static String show(Order o) {
        StringBuilder sb = new StringBuilder("Order id=" + o.id + " customer=" + o.customer + " items=");
        for (Order.Item i : o.items) sb.append('[').append(i.name).append(' ').append(i.qty).append(']');
        return sb.toString();
    }

    static Order order() {
        Order o = new Order();
        o.id = 7;
        o.customer = "Ann";
        o.items.add(new Order.Item("pen", 2));
        o.items.add(new Order.Item("ink", 1));
        return o;
    }

    public static void main(String[] args) throws Exception {
        // elementFormDefault QUALIFIED, one namespace: it is the default namespace; attributes stay unqualified
        JAXBContext shopCtx = JAXBContext.newInstance(Order.class);
        String orderText = text(shopCtx, order());
        System.out.println(orderText);
        System.out.println(tree(shopCtx, order()));
        System.out.println(show((Order) read(shopCtx, orderText)));
        // the same names under any prefix read the same
        System.out.println(show((Order) read(shopCtx,
            "<s:order xmlns:s='urn:shop' id='3'><s:customer>Bo</s:customer><s:items><s:item qty='4'><s:name>cup</s:name></s:item></s:items></s:order>")));

        // a package namespace without QUALIFIED: only the root is in it, under a generated prefix
        JAXBContext noteCtx = JAXBContext.newInstance(Note.class);
        Note note = new Note();
        note.lang = "en";
        note.text = "hi";
        String noteText = text(noteCtx, note);
        System.out.println(noteText);
        Note back = (Note) read(noteCtx, noteText);
        System.out.println("Note lang=" + back.lang + " text=" + back.text);

        // a prefix the package declares with @XmlNs, attributes qualified too
        JAXBContext tagCtx = JAXBContext.newInstance(Tag.class);
        Tag tag = new Tag();
        tag.kind = "k";
        tag.value = "v";
        String tagText = text(tagCtx, tag);
        System.out.println(tagText);
        Tag tagBack = (Tag) read(tagCtx, tagText);
        System.out.println("Tag kind=" + tagBack.kind + " value=" + tagBack.value);
        // an unqualified attribute is not the qualified one
        tagBack = (Tag) read(tagCtx, "<p:tag xmlns:p='urn:pref' kind='x'><p:value>w</p:value></p:tag>");
        System.out.println("Tag kind=" + tagBack.kind + " value=" + tagBack.value);

        // namespaces on the annotations: root, attribute, element, wrapper
        JAXBContext envCtx = JAXBContext.newInstance(Env.class);
        Env env = new Env();
        env.flag = "on";
        env.id = "e1";
        env.body = "b";
        env.plain = "p";
        env.entries.add("x");
        env.entries.add("y");
        System.out.println(tree(envCtx, env));
        Env envBack = (Env) read(envCtx, text(envCtx, env));
        System.out.println("Env flag=" + envBack.flag + " id=" + envBack.id + " body=" + envBack.body + " plain="
            + envBack.plain + " entries=" + envBack.entries);

        // a class with its own @XmlType namespace under a QUALIFIED package
        JAXBContext pricedCtx = JAXBContext.newInstance(Priced.class);
        Priced priced = new Priced();
        priced.label = "tea";
        priced.price = new Priced.Price();
        priced.price.currency = "EUR";
        priced.price.cents = 250;
        System.out.println(tree(pricedCtx, priced));
        Priced pricedBack = (Priced) read(pricedCtx, text(pricedCtx, priced));
        System.out.println("Priced label=" + pricedBack.label + " price=" + pricedBack.price.currency + " " + pricedBack.price.cents);

        // a JAXBElement names its element with its QName's namespace
        JAXBElement<String> greeting = new JAXBElement<String>(new QName("urn:g", "greeting"), String.class, "hello");
        System.out.println(tree(envCtx, greeting));
        JAXBElement<Order> wrapped = new JAXBElement<Order>(new QName("urn:w", "wrapped"), Order.class, order());
        System.out.println(tree(shopCtx, wrapped));

        // the registry's element declarations, from the context path
        JAXBContext pathCtx = JAXBContext.newInstance("reg");
        Object memo = read(pathCtx, "<memo xmlns='urn:reg'>remember</memo>");
        JAXBElement<?> memoEl = (JAXBElement<?>) memo;
        System.out.println("memo " + memoEl.getName() + " " + memoEl.getDeclaredType().getName() + " " + memoEl.getValue());
        JAXBElement<?> count = (JAXBElement<?>) read(pathCtx, "<o:count xmlns:o='urn:other'> 12 </o:count>");
        System.out.println("count " + count.getName() + " " + count.getDeclaredType().getName() + " " + count.getValue());
        System.out.println(tree(pathCtx, memoEl));
        pricedBack = (Priced) read(pathCtx, text(pricedCtx, priced));
        System.out.println("Priced label=" + pricedBack.label + " price=" + pricedBack.price.currency + " " + pricedBack.price.cents);

        // a root in the wrong namespace is not known
        String[] wrongRoots = {
            "<order id='1'><customer>x</customer></order>",
            "<order xmlns='urn:other'/>",
            "<note xmlns='urn:shop'/>",
        };
        for (String xml : wrongRoots) {
            try {
                read(shopCtx, xml);
                System.out.println("read " + xml);
            } catch (JAXBException e) {
                System.out.println(e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }

        // a child in the wrong namespace is skipped: silently without a handler ...
        String stray = "<order xmlns='urn:shop' id='2'><customer xmlns=''>lost</customer><x:customer xmlns:x='urn:x'>lost</x:customer>"
            + "<items><item qty='1'><name>kept</name><name xmlns='urn:price'>lost</name></item></items></order>";
        System.out.println(show((Order) read(shopCtx, stray)));
        // ... with an error event when one is set, and the handler decides whether to go on
        for (final boolean goOn : new boolean[] {true, false}) {
            Unmarshaller u = shopCtx.createUnmarshaller();
            final List<String> events = new ArrayList<>();
            u.setEventHandler(new ValidationEventHandler() {
                @Override
                public boolean handleEvent(ValidationEvent event) {
                    String m = event.getMessage();
                    events.add(event.getSeverity() + " " + m.substring(0, m.indexOf(". Expected")));
                    return goOn;
                }
            });
            try {
                System.out.println(show((Order) u.unmarshal(new StringReader(stray))));
            } catch (JAXBException e) {
                System.out.println("stopped: " + e.getClass().getSimpleName());
            }
            for (String ev : events) System.out.println("  event " + ev);
        }
    }
}
