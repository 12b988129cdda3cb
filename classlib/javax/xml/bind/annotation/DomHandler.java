package javax.xml.bind.annotation;

import javax.xml.bind.ValidationEventHandler;
import javax.xml.transform.Result;
import javax.xml.transform.Source;

/** Converts between the elements of an {@link XmlAnyElement} property and a DOM of some kind. */
public interface DomHandler<ElementT, ResultT extends Result> {
    ResultT createUnmarshaller(ValidationEventHandler errorHandler);

    ElementT getElement(ResultT rt);

    Source marshal(ElementT n, ValidationEventHandler errorHandler);
}
