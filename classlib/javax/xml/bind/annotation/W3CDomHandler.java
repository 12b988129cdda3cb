package javax.xml.bind.annotation;

import javax.xml.bind.ValidationEventHandler;
import javax.xml.parsers.DocumentBuilder;
import javax.xml.transform.Source;
import javax.xml.transform.dom.DOMResult;
import javax.xml.transform.dom.DOMSource;
import org.w3c.dom.Document;
import org.w3c.dom.DocumentFragment;
import org.w3c.dom.Element;
import org.w3c.dom.Node;

/** The {@link DomHandler} of the W3C DOM: elements are {@link Element}s. */
public class W3CDomHandler implements DomHandler<Element, DOMResult> {
    private DocumentBuilder builder;

    public W3CDomHandler() {
    }

    public W3CDomHandler(DocumentBuilder builder) {
        if (builder == null) {
            throw new IllegalArgumentException();
        }
        this.builder = builder;
    }

    public DocumentBuilder getBuilder() {
        return builder;
    }

    public void setBuilder(DocumentBuilder builder) {
        this.builder = builder;
    }

    @Override
    public DOMResult createUnmarshaller(ValidationEventHandler errorHandler) {
        return builder == null ? new DOMResult() : new DOMResult(builder.newDocument());
    }

    @Override
    public Element getElement(DOMResult r) {
        Node n = r.getNode();
        if (n instanceof Document) {
            return ((Document) n).getDocumentElement();
        }
        if (n instanceof Element) {
            return (Element) n;
        }
        if (n instanceof DocumentFragment) {
            return (Element) n.getChildNodes().item(0);
        }
        throw new IllegalStateException(n.toString());
    }

    @Override
    public Source marshal(Element element, ValidationEventHandler errorHandler) {
        return new DOMSource(element);
    }
}
