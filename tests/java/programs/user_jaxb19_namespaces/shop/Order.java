package shop;

import java.util.ArrayList;
import java.util.List;
import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlElement;
import javax.xml.bind.annotation.XmlElementWrapper;
import javax.xml.bind.annotation.XmlRootElement;
import javax.xml.bind.annotation.XmlType;

@XmlRootElement
@XmlAccessorType(XmlAccessType.FIELD)
@XmlType(propOrder = {"customer", "items"})
public class Order {
    @XmlAttribute public int id;
    public String customer;
    @XmlElementWrapper(name = "items")
    @XmlElement(name = "item")
    public List<Item> items = new ArrayList<>();

    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Item {
        @XmlAttribute public int qty;
        public String name;

        public Item() {
        }

        public Item(String name, int qty) {
            this.name = name;
            this.qty = qty;
        }
    }
}
