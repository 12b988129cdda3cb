package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.TYPE;

/** A class that holds {@link XmlElementDecl} factory methods. */
@Retention(RUNTIME)
@Target({TYPE})
public @interface XmlRegistry {
}
