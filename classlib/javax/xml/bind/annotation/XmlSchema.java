package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.PACKAGE;

/** Binds a package to an XML namespace. */
@Retention(RUNTIME)
@Target({PACKAGE})
public @interface XmlSchema {
    XmlNs[] xmlns() default {};

    String namespace() default "";

    XmlNsForm elementFormDefault() default XmlNsForm.UNSET;

    XmlNsForm attributeFormDefault() default XmlNsForm.UNSET;

    String NO_LOCATION = "##generate";

    String location() default NO_LOCATION;
}
