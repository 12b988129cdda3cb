package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.PACKAGE;

/** Several {@link XmlSchemaType}s on one package. */
@Retention(RUNTIME)
@Target({PACKAGE})
public @interface XmlSchemaTypes {
    XmlSchemaType[] value();
}
