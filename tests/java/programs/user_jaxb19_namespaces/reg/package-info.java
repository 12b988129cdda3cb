@XmlSchema(namespace = "urn:reg", elementFormDefault = XmlNsForm.QUALIFIED)
package reg;

import javax.xml.bind.annotation.XmlNsForm;
import javax.xml.bind.annotation.XmlSchema;
