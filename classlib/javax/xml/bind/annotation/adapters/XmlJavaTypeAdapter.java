package javax.xml.bind.annotation.adapters;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;
import static java.lang.annotation.ElementType.PACKAGE;
import static java.lang.annotation.ElementType.PARAMETER;
import static java.lang.annotation.ElementType.TYPE;
import static java.lang.annotation.RetentionPolicy.RUNTIME;

/** Binds a property, class or the given type of a package through an {@link XmlAdapter}. */
@Retention(RUNTIME)
@Target({PACKAGE, FIELD, METHOD, TYPE, PARAMETER})
public @interface XmlJavaTypeAdapter {
    Class<? extends XmlAdapter> value();

    Class type() default DEFAULT.class;

    /** Stands for the type of the annotated property or class. */
    final class DEFAULT {
    }
}
