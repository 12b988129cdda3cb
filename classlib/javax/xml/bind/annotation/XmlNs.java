package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;

/** A namespace prefix of an {@link XmlSchema}. */
@Retention(RUNTIME)
@Target({})
public @interface XmlNs {
    String prefix();

    String namespaceURI();
}
