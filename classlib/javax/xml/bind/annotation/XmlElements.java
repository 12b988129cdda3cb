package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;

/** Several {@link XmlElement}s on one property, one for each type its values may have. */
@Retention(RUNTIME)
@Target({FIELD, METHOD})
public @interface XmlElements {
    XmlElement[] value();
}
