package javax.xml.bind.attachment;

/** Fetches the attachments an unmarshalled document refers to. */
public abstract class AttachmentUnmarshaller {
    public abstract byte[] getAttachmentAsByteArray(String cid);

    public boolean isXOPPackage() {
        return false;
    }
}
