package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;

/** Binds a property to the text content of its class's element. */
@Retention(RUNTIME)
@Target({FIELD, METHOD})
public @interface XmlValue {
}
