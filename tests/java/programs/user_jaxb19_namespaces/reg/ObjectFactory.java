package reg;

import javax.xml.bind.JAXBElement;
import javax.xml.bind.annotation.XmlElementDecl;
import javax.xml.bind.annotation.XmlRegistry;
import javax.xml.namespace.QName;

@XmlRegistry
public class ObjectFactory {
    public Priced createPriced() {
        return new Priced();
    }

    @XmlElementDecl(name = "memo")
    public JAXBElement<String> createMemo(String text) {
        return new JAXBElement<String>(new QName("urn:reg", "memo"), String.class, text);
    }

    @XmlElementDecl(namespace = "urn:other", name = "count")
    public JAXBElement<Integer> createCount(Integer n) {
        return new JAXBElement<Integer>(new QName("urn:other", "count"), Integer.class, n);
    }
}
