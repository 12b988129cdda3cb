import java.io.StringReader;
import java.io.StringWriter;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import javax.xml.bind.JAXBContext;
import javax.xml.bind.JAXBException;
import javax.xml.bind.Marshaller;
import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlElement;
import javax.xml.bind.annotation.XmlList;
import javax.xml.bind.annotation.XmlRootElement;
import javax.xml.bind.annotation.XmlValue;
import javax.xml.transform.dom.DOMResult;
import org.w3c.dom.Attr;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;

/** xsi:nil for nillable elements and @XmlList values: what marshalling writes and what reading it back gives. */
public class Main {
    @XmlRootElement
    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Rec {
        @XmlElement(nillable = true) String middle;
        String plain;
        @XmlElement(nillable = true) List<String> parts = new ArrayList<>();
        @XmlList List<Integer> nums;
        @XmlList int[] codes;
        @XmlList @XmlAttribute List<String> tags;
        Reading reading;
    }

    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Reading {
        @XmlAttribute String unit;
        @XmlValue @XmlList List<Double> values;
    }

    @XmlRootElement
    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Bad {
        @XmlList String notAList;
    }

    static String text(JAXBContext ctx, Object o) throws JAXBException {
        Marshaller m = ctx.createMarshaller();
        m.setProperty(Marshaller.JAXB_FRAGMENT, true);
        StringWriter w = new StringWriter();
        m.marshal(o, w);
        return w.toString();
    }

    /** The element tree with each name's namespace, the namespace declarations left out. */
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
        for (int i = 0; i < attrs.getLength(); i++) {
            Attr a = (Attr) attrs.item(i);
            if ("http://www.w3.org/2000/xmlns/".equals(a.getNamespaceURI())) continue;
            sb.append(" @{").append(a.getNamespaceURI() == null ? "" : a.getNamespaceURI()).append("}")
                .append(a.getLocalName()).append("=").append(a.getValue());
        }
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

    static String show(Rec r) {
        return "middle=" + (r.middle == null ? "null" : "\"" + r.middle + "\"") + " plain=" + r.plain + " parts=" + r.parts
            + " nums=" + r.nums + " codes=" + Arrays.toString(r.codes) + " tags=" + r.tags
            + " reading=" + (r.reading == null ? "null" : r.reading.unit + " " + r.reading.values);
    }

    public static void main(String[] args) throws Exception {
        JAXBContext ctx = JAXBContext.newInstance(Rec.class);

        // lists only: one element (or attribute) holds the values, separated by spaces
        Rec lists = new Rec();
        lists.parts = null;
        lists.middle = "m";
        lists.nums = Arrays.asList(1, 22, 333);
        lists.codes = new int[] {7, 8};
        lists.tags = Arrays.asList("a", "b");
        lists.reading = new Reading();
        lists.reading.unit = "V";
        lists.reading.values = Arrays.asList(1.5, 2.0);
        String listText = text(ctx, lists);
        System.out.println(listText);
        System.out.println(show((Rec) ctx.createUnmarshaller().unmarshal(new StringReader(listText))));

        // nulls: a nillable element stays, marked xsi:nil, a plain one is left out; so does a null item
        Rec nulls = new Rec();
        nulls.parts.add("p1");
        nulls.parts.add(null);
        nulls.parts.add("p3");
        System.out.println(tree(ctx, nulls));
        String nullText = text(ctx, nulls);
        System.out.println(show((Rec) ctx.createUnmarshaller().unmarshal(new StringReader(nullText))));

        // read by hand: nil against empty, "1" as true, a nil list item, whitespace around list values
        String xsi = " xmlns:i='http://www.w3.org/2001/XMLSchema-instance'";
        String[] docs = {
            "<rec" + xsi + "><middle i:nil='true'/><plain>x</plain></rec>",
            "<rec><middle/><nums>\n 4\t5  </nums><codes></codes></rec>",
            "<rec" + xsi + "><middle i:nil='1'>ignored</middle><parts>a</parts><parts i:nil='true'/></rec>",
            "<rec" + xsi + "><middle i:nil='false'>kept</middle><reading unit='A'> 3 4.25 </reading></rec>",
            "<rec tags=' x  y z '/>",
        };
        for (String doc : docs) {
            System.out.println(show((Rec) ctx.createUnmarshaller().unmarshal(new StringReader(doc))));
        }

        // @XmlList on a single value is refused when the context is made
        try {
            JAXBContext.newInstance(Bad.class);
            System.out.println("Bad bound");
        } catch (JAXBException e) {
            System.out.println("Bad refused");
        }
    }
}
