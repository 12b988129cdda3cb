package java.nio.file.attribute;

import java.io.IOException;
import java.util.List;

/** A file's access-control list ("acl" view). */
public interface AclFileAttributeView extends FileOwnerAttributeView {
    @Override
    String name();

    List<AclEntry> getAcl() throws IOException;

    void setAcl(List<AclEntry> acl) throws IOException;
}
