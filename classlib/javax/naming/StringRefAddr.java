package javax.naming;

/** An address whose content is a string. */
public class StringRefAddr extends RefAddr {
    private static final long serialVersionUID = -8913762495138505527L;

    private String contents;

    public StringRefAddr(String addrType, String addr) {
        super(addrType);
        contents = addr;
    }

    public Object getContent() {
        return contents;
    }
}
