package javax.xml.bind;

import java.security.BasicPermission;

/** A permission to change the binding machinery; "setDatatypeConverter" is its one name. */
public final class JAXBPermission extends BasicPermission {
    private static final long serialVersionUID = 1L;

    public JAXBPermission(String name) {
        super(name);
    }
}
