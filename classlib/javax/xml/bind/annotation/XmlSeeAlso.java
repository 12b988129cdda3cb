package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.TYPE;

/** Further classes to bind along with this one. */
@Retention(RUNTIME)
@Target({TYPE})
public @interface XmlSeeAlso {
    Class[] value();
}
