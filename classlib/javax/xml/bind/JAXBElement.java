package javax.xml.bind;

import java.io.Serializable;
import javax.xml.namespace.QName;

/** An element: its name, the type declared for its value, its scope, the value and whether it is nil. */
public class JAXBElement<T> implements Serializable {
    private static final long serialVersionUID = 1L;

    protected final QName name;
    protected final Class<T> declaredType;
    protected final Class scope;
    protected T value;
    protected boolean nil = false;

    /** The scope of an element declared at the top of a schema. */
    public static final class GlobalScope {
    }

    public JAXBElement(QName name, Class<T> declaredType, Class scope, T value) {
        if (declaredType == null || name == null) {
            throw new IllegalArgumentException();
        }
        this.declaredType = declaredType;
        this.scope = scope == null ? GlobalScope.class : scope;
        this.name = name;
        setValue(value);
    }

    public JAXBElement(QName name, Class<T> declaredType, T value) {
        this(name, declaredType, GlobalScope.class, value);
    }

    public Class<T> getDeclaredType() {
        return declaredType;
    }

    public QName getName() {
        return name;
    }

    public void setValue(T t) {
        this.value = t;
    }

    public T getValue() {
        return value;
    }

    public Class getScope() {
        return scope;
    }

    /** Nil when the value is null or when set so. */
    public boolean isNil() {
        return value == null || nil;
    }

    public void setNil(boolean value) {
        this.nil = value;
    }

    public boolean isGlobalScope() {
        return scope == GlobalScope.class;
    }

    public boolean isTypeSubstituted() {
        return value != null && value.getClass() != declaredType;
    }
}
