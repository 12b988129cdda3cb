package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;

/** Several {@link XmlElementRef}s on one property. */
@Retention(RUNTIME)
@Target({FIELD, METHOD})
public @interface XmlElementRefs {
    XmlElementRef[] value();
}
