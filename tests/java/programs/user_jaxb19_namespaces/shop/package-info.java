@XmlSchema(namespace = "urn:shop", elementFormDefault = XmlNsForm.QUALIFIED)
package shop;

import javax.xml.bind.annotation.XmlNsForm;
import javax.xml.bind.annotation.XmlSchema;
