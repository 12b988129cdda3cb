import java.io.StringReader;
import java.io.StringWriter;
import javax.xml.bind.JAXBContext;
import javax.xml.bind.JAXBException;
import javax.xml.bind.UnmarshallerHandler;
import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlRootElement;
import javax.xml.bind.util.JAXBResult;
import javax.xml.bind.util.JAXBSource;
import javax.xml.parsers.SAXParserFactory;
import javax.xml.transform.OutputKeys;
import javax.xml.transform.Transformer;
import javax.xml.transform.TransformerFactory;
import javax.xml.transform.stream.StreamResult;
import javax.xml.transform.stream.StreamSource;
import org.xml.sax.InputSource;
import org.xml.sax.XMLReader;

/** JAXBSource and JAXBResult through the identity transformer, and the unmarshaller's SAX handler. */
public class Main {
    @XmlRootElement(name = "note")
    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Note {
        @XmlAttribute String to;
        String body;
    }

    public static void main(String[] args) throws Exception {
        JAXBContext ctx = JAXBContext.newInstance(Note.class);
        Note n = new Note();
        n.to = "Ann";
        n.body = "x < y";

        Transformer t = TransformerFactory.newInstance().newTransformer();
        t.setOutputProperty(OutputKeys.OMIT_XML_DECLARATION, "yes");
        StringWriter w = new StringWriter();
        t.transform(new JAXBSource(ctx, n), new StreamResult(w));
        System.out.println("source: " + w);

        JAXBResult result = new JAXBResult(ctx);
        t.transform(new StreamSource(new StringReader("<note to=\"Bob\"><body>hi &amp; bye</body></note>")), result);
        Note back = (Note) result.getResult();
        System.out.println("result: " + back.to + " / " + back.body);

        UnmarshallerHandler h = ctx.createUnmarshaller().getUnmarshallerHandler();
        try {
            h.getResult();
        } catch (IllegalStateException e) {
            System.out.println("before the end: IllegalStateException");
        }
        SAXParserFactory f = SAXParserFactory.newInstance();
        f.setNamespaceAware(true);
        XMLReader r = f.newSAXParser().getXMLReader();
        r.setContentHandler(h);
        r.parse(new InputSource(new StringReader("<note><body>sax</body></note>")));
        System.out.println("handler: " + ((Note) h.getResult()).body + " to=" + ((Note) h.getResult()).to);

        try {
            new JAXBSource(ctx, null);
        } catch (JAXBException e) {
            System.out.println("null content: JAXBException");
        }
    }
}
