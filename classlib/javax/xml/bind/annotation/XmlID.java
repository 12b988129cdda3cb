package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;

/** A property that holds the identifier of its object. */
@Retention(RUNTIME)
@Target({FIELD, METHOD})
public @interface XmlID {
}
