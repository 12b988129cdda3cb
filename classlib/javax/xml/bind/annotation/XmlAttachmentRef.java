package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;
import static java.lang.annotation.ElementType.PARAMETER;

/** A property that refers to a MIME attachment. */
@Retention(RUNTIME)
@Target({FIELD, METHOD, PARAMETER})
public @interface XmlAttachmentRef {
}
