package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;
import static java.lang.annotation.ElementType.PARAMETER;

/** The MIME type of binary data. */
@Retention(RUNTIME)
@Target({FIELD, METHOD, PARAMETER})
public @interface XmlMimeType {
    String value();
}
