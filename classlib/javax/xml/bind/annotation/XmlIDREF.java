package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;

/** A property written as the identifier of the object it refers to. */
@Retention(RUNTIME)
@Target({FIELD, METHOD})
public @interface XmlIDREF {
}
