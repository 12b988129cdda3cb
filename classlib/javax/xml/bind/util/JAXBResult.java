package javax.xml.bind.util;

import javax.xml.bind.JAXBContext;
import javax.xml.bind.JAXBException;
import javax.xml.bind.Unmarshaller;
import javax.xml.bind.UnmarshallerHandler;
import javax.xml.transform.sax.SAXResult;

/** A transformation result that unmarshals what it receives; {@link #getResult} gives the tree. */
public class JAXBResult extends SAXResult {
    private final UnmarshallerHandler unmarshallerHandler;

    public JAXBResult(JAXBContext context) throws JAXBException {
        this(context == null ? null : context.createUnmarshaller());
    }

    public JAXBResult(Unmarshaller unmarshaller) throws JAXBException {
        if (unmarshaller == null) {
            throw new JAXBException("Unmarshaller parameter must not be null");
        }
        unmarshallerHandler = unmarshaller.getUnmarshallerHandler();
        super.setHandler(unmarshallerHandler);
    }

    public Object getResult() throws JAXBException {
        return unmarshallerHandler.getResult();
    }
}
