package javax.xml.bind;

/** The validation of a content tree on demand, of the first version of the binding. */
@Deprecated
public interface Validator {
    void setEventHandler(ValidationEventHandler handler) throws JAXBException;

    ValidationEventHandler getEventHandler() throws JAXBException;

    boolean validate(Object subrootObj) throws JAXBException;

    boolean validateRoot(Object rootObj) throws JAXBException;

    void setProperty(String name, Object value) throws PropertyException;

    Object getProperty(String name) throws PropertyException;
}
