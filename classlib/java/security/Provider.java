package java.security;

import java.util.Properties;

/** A named source of algorithms; its properties map "Type.Algorithm" keys to implementations. */
public abstract class Provider extends Properties {
    private static final long serialVersionUID = -4298000515446427739L;
    private final String name;
    private final double version;
    private final String info;

    protected Provider(String name, double version, String info) {
        this.name = name;
        this.version = version;
        this.info = info;
        put("Provider.id name", String.valueOf(name));
        put("Provider.id version", String.valueOf(version));
        put("Provider.id info", String.valueOf(info));
        put("Provider.id className", getClass().getName());
    }

    public String getName() {
        return name;
    }

    public double getVersion() {
        return version;
    }

    public String getInfo() {
        return info;
    }

    public String toString() {
        return name + " version " + version;
    }
}
