package javax.xml.bind.attachment;

/**
 * Stores binary data as attachments while marshalling. The library has no activation framework:
 * the forms that take a DataHandler are left out.
 */
public abstract class AttachmentMarshaller {
    public abstract String addMtomAttachment(byte[] data, int offset, int length, String mimeType,
                                             String elementNamespace, String elementLocalName);

    public boolean isXOPPackage() {
        return false;
    }
}
