package sun.reflect.annotation;

import java.lang.annotation.AnnotationTypeMismatchException;
import java.lang.reflect.Method;

/**
 * An element value that could not be built; reading the element throws the exception it describes.
 */
public abstract class ExceptionProxy implements java.io.Serializable {
    private static final long serialVersionUID = 7241930048386631401L;

    /** The element the value belongs to, once known. */
    transient Method member;

    void setMember(Method member) {
        this.member = member;
    }

    protected abstract RuntimeException generateException();

    /** A value whose type no longer fits the element; foundType describes what was found. */
    static ExceptionProxy mismatch(final String foundType) {
        return new ExceptionProxy() {
            private static final long serialVersionUID = 7844069490309503934L;

            protected RuntimeException generateException() {
                return new AnnotationTypeMismatchException(member, foundType);
            }
        };
    }

    /** A class value whose class cannot be found. */
    static ExceptionProxy typeNotPresent(final String typeName, final Throwable cause) {
        return new ExceptionProxy() {
            private static final long serialVersionUID = 5565925172427947573L;

            protected RuntimeException generateException() {
                return new TypeNotPresentException(typeName, cause);
            }
        };
    }

    /** An enum value whose constant no longer exists. */
    @SuppressWarnings("rawtypes")
    static ExceptionProxy enumConstantNotPresent(final Class<? extends Enum> enumType, final String constName) {
        return new ExceptionProxy() {
            private static final long serialVersionUID = -604662101303187330L;

            protected RuntimeException generateException() {
                return new EnumConstantNotPresentException(enumType, constName);
            }
        };
    }
}
